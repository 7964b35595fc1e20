#pragma once
// A lit smoking stick in a villager's hands: a smoke emitter and the stick's
// crackle, attached to the villager so that they follow it wherever it goes.
class CVillager;

namespace SmokingStick {

// The smoke and the sound ride this far from the villager's sprite position.
constexpr int kOffsetX = 40;
constexpr int kOffsetY = 20;

// Lights the stick: true when the smoke and the sound were both made and
// attached; otherwise whatever was made is released again.
bool Light(CVillager& villager);
// Takes the stick's smoke and sound off the villager and releases them.
void PutOut(CVillager& villager);

}  // namespace SmokingStick
