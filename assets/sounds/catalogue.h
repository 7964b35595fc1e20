#pragma once
// What the generator makes: effects by file name, voice lines, narrations and
// songs, each with the group it is mastered and reported in.
#include <string>

#include "assets/sounds/dsp.h"

namespace snd {

enum class Group {
    Clicks,      // interface clicks and the menu button
    Ambience,    // beds of the island: sea, falls, fire, birds, bees, wind
    Work,        // hammering, chisel, masonry, digging, sweeping and the like
    Creatures,   // single birds, owl, parrots, insects
    Body,        // coughs, sneezes, kisses, eating, drinking, giggles
    Nature,      // water, dirt, stones, thunder, the clam
    Magic,       // chimes, gongs, glass, sparkles, the jingle
    Percussion,  // bongos and drums
    Voices,      // the villagers' spoken lines
    Narration,   // the story narrator
    Songs,       // the five music tracks
};
const char* GroupName(Group g);

struct EffectSpec {
    const char* file;
    Group group;
    bool loop;  // played looping somewhere in the game: the end must flow into the start
    Buffer (*render)(Rng& rng);
};

// The synthesised effect that has this file name, or nullptr.
const EffectSpec* FindEffect(const std::string& file);
// Effects that need speech (crowds, giggles) have their own renderers in voices.
bool IsVoiceFile(const std::string& file);
// A villager's spoken line, by its file name. False and *error on failure.
bool RenderVoiceFile(const std::string& file, Buffer* out, std::string* error);
// Human sounds made with speech: crowds, mumbling, giggles, the baby.
bool RenderSpokenEffect(const std::string& file, Buffer* out, std::string* error, bool* handled);
// The narration of one story page, spoken from its text.
bool RenderNarration(const std::string& text, Buffer* out, std::string* error);
// One music track by SongId; stereo, interleaved.
Buffer RenderSong(int songId);

// Shared instrument voices (effects and songs).
Buffer Marimba(float hz, double len, float brightness);
Buffer Chime(float hz, double len, float decay);

}  // namespace snd
