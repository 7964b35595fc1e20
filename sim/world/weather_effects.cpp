/*
 * Animates and draws sunbeams, fog, rain and lightning: Update advances the state, Draw turns it
 * into images, lines or a flash. Sunbeams and fog share one fading sprite, whose fades go frame by
 * frame and whose hold runs on the game-speed clock; lightning uses the millisecond timer instead.
 * Fog and rain also move their items in Draw by the camera's travel since the last Draw, so Start
 * has to store the camera position first.
 */
#include "sim/world/weather_effects.h"

#include "engine/display.h"
#include "engine/game.h"
#include "engine/timing.h"
#include "game/camera.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/sound_bank.h"
#include "sim/world/content_map.h"
#include "sim/world/island_map.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"

namespace {

const ruaRect kWorldView(205, 5, 795, 480);

constexpr int kRippleKind = 0;
constexpr int kDropKind = 20;

uint32_t Now() { return CGameSpeed::GetInstance().GetClock(); }
ruaPoint Camera() { return CCamera::GetInstance().GetPosition(); }
float Intensity() { return CWeather::GetInstance().GetIntensity(); }


}  // namespace

// --- the fade-and-hold rule of sunbeams and fog puffs ---

void CFadingSprite::Start() {
    alpha = 0.0f;
    MoveToRandomPlace();
    holdTime = 0;
    fadingIn = true;
}

void CFadingSprite::MoveToRandomPlace() {
    ruaPoint p;
    CIslandMap::RandomPoint(&p);
    x = static_cast<float>(p.x);
    y = static_cast<float>(p.y - 300);
}

void CFadingSprite::Update(uint32_t now) {
    if (fadingIn) {
        alpha += 0.005f;
        // Over 1.0 only for a draw of 99: alpha is capped at 1.0 every frame,
        // so a sprite at full strength waits on 1-in-100 draws.
        float t = 100.0f / static_cast<float>(randN(100) + 100) + 0.5f;
        if (alpha >= t) {
            // Zero means that no hold has begun. The first lucky draw sets an end 1 to 4 clock
            // units ahead; fading out then needs another lucky draw at or after that time, so the
            // hold often lasts longer than the units drawn.
            if (holdTime == 0)
                holdTime = now + static_cast<uint32_t>(randN(4)) + 1;
            else if (now >= holdTime)
                fadingIn = false;
        }
    } else {
        alpha -= 0.005f;
        // The limit runs from -0.5 to about -0.0025. From alpha 0 the step gives -0.005, which
        // only a draw of 99 reaches: 0.5 - 100/199 is about -0.0025, while 98 gives about
        // -0.00505.
        float t = 0.5f - 100.0f / static_cast<float>(randN(100) + 100);
        if (t >= alpha) {
            fadingIn = true;
            holdTime = 0;
        }
    }
    if (alpha >= 1.0f) {
        alpha = 1.0f;
    } else if (alpha <= 0.0f) {
        // A sprite waiting at zero comes here every frame and jumps each time, unseen; the place
        // it gets in the frame in which fadingIn turns true is where it appears.
        alpha = 0.0f;
        MoveToRandomPlace();
    }
}

// --- sunbeams ---

CSunbeams& CSunbeams::GetInstance() {
    static CSunbeams beams;
    return beams;
}

void CSunbeams::LoadImage() { image_ = CImageManager::GetInstance()->GetImage(eImage_Sunbeam); }

void CSunbeams::Start() {
    for (CFadingSprite& b : beams_) b.Start();
}

void CSunbeams::Update() {
    const uint32_t now = Now();
    for (CFadingSprite& b : beams_) b.Update(now);
}

void CSunbeams::Draw() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display || !image_) return;
    const ruaPoint camera = Camera();
    const float intensity = Intensity();
    for (const CFadingSprite& b : beams_) {
        const int sx = static_cast<int>(b.x) - camera.x, sy = static_cast<int>(b.y) - camera.y;
        // The beams hang down into the view from anchors above its top, and
        // fade as the anchor nears the top edge.
        if (sy >= 1) continue;
        // With the anchor at -60 the factor is 0.5, so a beam of alpha 0.8 at intensity 0.5 is
        // drawn at 0.2. From -120 and further above, the factor stays 1.
        const float f = sy >= -120 ? static_cast<float>(sy) / -120.0f : 1.0f;
        display->DrawImageAlpha(image_, sx, sy, f * b.alpha * intensity);
    }
}

// --- fog ---

CFog& CFog::GetInstance() {
    static CFog fog;
    return fog;
}

void CFog::LoadImage() { image_ = CImageManager::GetInstance()->GetImage(eImage_MapFog); }

void CFog::Start() {
    for (auto& layer : puffs_)
        for (CFadingSprite& p : layer) p.Start();
    lastCamera_ = Camera();
    CSoundSources::GetInstance().SuppressRandom();
}

void CFog::Stop() { CSoundSources::GetInstance().AllowRandom(); }

void CFog::Update() {
    const uint32_t now = Now();
    for (int layer = 0; layer < kLayers; ++layer)
        for (CFadingSprite& p : puffs_[layer]) {
            p.Update(now);
            p.x -= 0.2f * static_cast<float>(layer + 1);
        }
}

void CFog::Draw() {
    ruaDisplay* display = ruaDisplay::Get();
    const ruaPoint camera = Camera();
    // A camera move of 10 pixels to the right shifts layer 3 by 3 pixels to the left in the world,
    // so it crosses the screen by 13; layer 0 crosses by 10.75. Puffs are drawn before the shift,
    // which shows one Draw later.
    const ruaPoint d = camera - lastCamera_;
    const float intensity = Intensity();
    for (int layer = 0; layer < kLayers; ++layer) {
        const float depth = static_cast<float>(layer + 1);
        for (CFadingSprite& p : puffs_[layer]) {
            const int sx = static_cast<int>(p.x) - camera.x, sy = static_cast<int>(p.y) - camera.y;
            if (display && image_) display->DrawImageAlpha(image_, sx, sy, depth * 0.25f * p.alpha * intensity);
            // The nearer layers slide against the scroll: a sense of depth.
            p.x -= depth * static_cast<float>(d.x) * 0.075f;
            p.y -= depth * static_cast<float>(d.y) * 0.075f;
        }
    }
    lastCamera_ = camera;
}

// --- rain ---

CRain& CRain::GetInstance() {
    static CRain rain;
    return rain;
}

void CRain::Start(bool withSound) {
    for (Drop& d : drops_) {
        int x = randN(800);
        int y = randN(600);
        int sy = randN(40) + 20;
        int sx = randN(2) + 10;
        d.position = d.previous = ruaPoint(x, y);
        d.step = ruaPoint(sx, sy);
    }
    lastCamera_ = Camera();
    if (withSound) CSoundBank::GetInstance()->PlaySound(eSound_Rain, true, 0.0f);
}

void CRain::StopSound() { CSoundBank::GetInstance()->Stop(eSound_Rain); }

void CRain::Update() {
    for (Drop& d : drops_) {
        // Draw replaces the drops it shows once they leave the view, so this wrap serves mainly
        // those that a low intensity leaves out. A drop at 500 goes to -35, and previous is taken
        // after the jump, or its line would cross the whole view.
        if (d.position.y > 480) d.position.y -= 535;
        d.previous = d.position;
        d.position += d.step;
    }
    const float intensity = Intensity();
    CParticles& particles = CParticles::GetInstance();
    // Adds at most one splash per Update while the two kinds together stay below the share, such
    // as 64 at intensity 0.5; at intensity 0 nothing is added. Points off the map or on interior
    // material get none.
    if (static_cast<float>(particles.CountKind(kDropKind) + particles.CountKind(kRippleKind)) <
        intensity * static_cast<float>(kMaxSplashes)) {
        ruaPoint p;
        CCamera::GetInstance().RandomViewPoint(&p);
        p += Camera();
        if (CIslandMap::Contains(p.x, p.y)) {
            const int material = CContentMap::GetInstance().GetMaterial(p.x, p.y);
            if (material == eMaterial_ShallowWater || material == eMaterial_DeepWater)
                particles.Add(kRippleKind, p.x, p.y, 1, false, eMotion_None, 1, true);
            else if (material != eMaterial_Interior)
                particles.Add(kDropKind, p.x, p.y, 1, false, eMotion_None, 3, true);
        }
    }
    CSoundBank::GetInstance()->SetVolume(eSound_Rain, intensity);
}

void CRain::Draw() {
    ruaDisplay* display = ruaDisplay::Get();
    const ruaPoint camera = Camera();
    const ruaPoint scroll = camera - lastCamera_;
    // Intensity 0.25 draws the first 128 drops of the array. The rest keep falling in Update but
    // are neither scrolled nor replaced here.
    const float shown = Intensity() * static_cast<float>(CRain::kDrops);
    for (int i = 0; i < CRain::kDrops && static_cast<float>(i) < shown; ++i) {
        Drop& d = drops_[i];
        if (display)
            display->DrawFadingLine(d.position.x, d.position.y, d.previous.x, d.previous.y, ruaColor(127, 127, 127, 0),
                                    static_cast<float>(d.step.y) * 0.7f / 60.0f, 0.0f);
        d.position -= scroll;
        d.previous -= scroll;
        if (d.position.x < 185 || d.position.x > 795 || d.position.y < -15 || d.position.y > 480) {
            int x = randN(800);
            int y = randN(475);
            d.position = ruaPoint(x, y);
            d.previous = d.position - d.step;
        }
    }
    lastCamera_ = camera;
}

// --- lightning ---

CLightning& CLightning::GetInstance() {
    static CLightning lightning;
    return lightning;
}

void CLightning::Reset(bool withThunder) {
    flashOn_ = false;
    flickering_ = false;
    // Zero is already past, so the first Update at full intensity flashes at once.
    nextTime_ = 0;
    lastFlickerTime_ = 0;
    if (withThunder) CSoundBank::GetInstance()->PlayLooping(eSound_Thunder, false);
}

void CLightning::Update() {
    // Only a storm at its full strength flashes.
    if (Intensity() != 1.0f) {
        flashOn_ = false;
        return;
    }
    const uint32_t now = getTimeMs();
    if (nextTime_ >= now) return;
    if (!flashOn_) {
        // On for this one frame: the next update turns it off again.
        flashOn_ = true;
        CSoundBank::GetInstance()->PlaySound(eSound_Lightning, false, 0.6f);
        return;
    }
    flashOn_ = false;
    if (flickering_ && now - lastFlickerTime_ > 150) flickering_ = false;
    // The chance comes at most once in 20 seconds, since the time is stored whether or not it
    // hits. A flicker begun at 100000 sets flashes about 50 ms apart until the first switch-off
    // after 100150; the waits are then 15000 to 39999 ms again.
    if (!flickering_ && now - lastFlickerTime_ > 20000) {
        if (randN(100) < 30) flickering_ = true;
        lastFlickerTime_ = now;
    }
    nextTime_ = flickering_ ? now + 50 : now + static_cast<uint32_t>(randN(25000)) + 15000;
}

void CLightning::Draw() {
    if (!flashOn_) return;
    if (ruaDisplay* display = ruaDisplay::Get()) display->FillRect(kWorldView, ruaColor(224, 240, 255, 127));
}
