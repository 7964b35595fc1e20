#pragma once
// The sound library the engine talks to: samples played on numbered channels,
// streamed files and tracker songs, mixed by our own 32-channel mixer at
// 44100 Hz stereo. Output goes to the SDL2 audio device when the executable
// selected it (platform/sound/sound_output.h); otherwise (and when no device
// opens) the mixer is silent
// but still tracks every channel, volume and position against the clock
// service, so a sound "plays" for exactly the length its file declares.
//
// Handles are opaque. A channel number carries a generation: once the sound on
// it has ended and the channel has been handed out again, calls with the old
// number do nothing.
#include <cstdint>
#include <vector>

struct FSOUND_SAMPLE;
struct FSOUND_STREAM;
struct FMUSIC_MODULE;

enum : int {
    FSOUND_FREE = -1,       // PlaySound / Stream_Play: any free channel
    FSOUND_UNMANAGED = -2,  // Sample_Load: the caller owns the sample
    FSOUND_ALL = -3,        // StopSound: every channel
};
enum : unsigned {
    FSOUND_LOOP_OFF = 1,
    FSOUND_LOOP_NORMAL = 2,
};

// Starts the library; the mixing rate and channel count are those of our mixer
// (44100, 32). Calling it while started does nothing. Always true: without an
// audio device the library runs silent.
bool FSOUND_Init(int mixRate, int maxChannels, unsigned flags);
// Stops everything and releases the audio device. Handles stay owned by their
// callers, who free them as usual.
void FSOUND_Close();

// A sound held whole in memory; nullptr when the library is not started or
// the file's header does not describe a sound it can play. Only the header is
// read here: the sound itself is decoded on its first play through a device,
// on a thread of this library, and plays (from its start) once it is in. The
// silent mixer never decodes: it needs only the length. index must be
// FSOUND_UNMANAGED; mode, offset and length are not used (0 is the default
// mode).
FSOUND_SAMPLE* FSOUND_Sample_Load(int index, const char* path, unsigned mode, int offset, int length);
void FSOUND_Sample_Free(FSOUND_SAMPLE* sample);
// FSOUND_LOOP_OFF or FSOUND_LOOP_NORMAL, taken by the plays that follow.
bool FSOUND_Sample_SetMode(FSOUND_SAMPLE* sample, unsigned mode);
// Starts the sample at full volume on FSOUND_FREE (any free channel) or on the
// channel index given (whatever played there stops). The channel number, or -1
// when no channel is free or nothing can play (a sample whose decoding failed).
int FSOUND_PlaySound(int channel, FSOUND_SAMPLE* sample);
bool FSOUND_StopSound(int channel);  // a channel number or FSOUND_ALL
// Volume 0-255 (clamped); false for a stale or unknown channel.
bool FSOUND_SetVolume(int channel, int volume);
int FSOUND_GetVolume(int channel);  // 0 for a stale or unknown channel
// Non-zero while the channel's sound is audible (not ended, not stopped).
signed char FSOUND_IsPlaying(int channel);
// Master volume 0-255 of the samples; streams and songs are not affected.
// It holds across FSOUND_Close and FSOUND_Init, so a mute set while no sound
// object exists still holds when the first one starts the library.
void FSOUND_SetSFXMasterVolume(int volume);
int FSOUND_GetSFXMasterVolume();

// Opens a streamed file (wav, ogg, mp3 and the other formats libsndfile reads),
// decoded bit by bit while it plays. nullptr when not started or unreadable.
FSOUND_STREAM* FSOUND_Stream_Open(const char* path, unsigned mode, int offset, int length);
bool FSOUND_Stream_Close(FSOUND_STREAM* stream);
bool FSOUND_Stream_SetMode(FSOUND_STREAM* stream, unsigned mode);
// Plays the stream from its start on a channel (the stream's earlier channel,
// if any, stops): the channel number or -1.
int FSOUND_Stream_Play(int channel, FSOUND_STREAM* stream);
// Stops the stream and rewinds it.
bool FSOUND_Stream_Stop(FSOUND_STREAM* stream);
// Milliseconds played since the stream's start (within the current loop).
int FSOUND_Stream_GetTime(FSOUND_STREAM* stream);

// Tracker songs (mod, s3m, xm, it, ...), rendered by libxmp.
FMUSIC_MODULE* FMUSIC_LoadSong(const char* path);
bool FMUSIC_FreeSong(FMUSIC_MODULE* song);
// Plays from the start.
bool FMUSIC_PlaySong(FMUSIC_MODULE* song);
bool FMUSIC_StopSong(FMUSIC_MODULE* song);
bool FMUSIC_StopAllSongs();
bool FMUSIC_SetLooping(FMUSIC_MODULE* song, bool loop);
// Volume 0-256 (clamped).
bool FMUSIC_SetMasterVolume(FMUSIC_MODULE* song, int volume);
int FMUSIC_GetMasterVolume(FMUSIC_MODULE* song);
signed char FMUSIC_IsPlaying(FMUSIC_MODULE* song);
int FMUSIC_GetTime(FMUSIC_MODULE* song);

namespace plat {

namespace sound {
// Whether the library is started, and how many times FSOUND_Init has started it.
bool IsInitialised();
int InitCount();
// True while the SDL audio device is open and pulling mixed audio.
bool HasDevice();
// Channels that hold a sound now.
int ActiveChannels();
// The channel number the latest PlaySound or Stream_Play gave out (-1 before any).
int LatestChannel();
// The master volumes of the loaded tracker songs, in load order.
std::vector<int> SongVolumes();
// Mixes frames of 44100 Hz interleaved stereo into out (2 x frames values),
// moving every channel on as the device would, its samples decoded first as
// a device would have had them. Only for the silent backend, whose output is
// otherwise thrown away; with a device open it gives silence.
void MixForTest(int16_t* out, int frames);
// Waits for the decodes asked for so far; then, how many loaded samples hold
// their decoded sound.
int DecodedSamples();
}  // namespace sound

}  // namespace plat
