#pragma once
// A game object whose sounds folder is a folder the test chose.
#include <string>
#include <utility>

#include "engine/game.h"
#include "tests/support/test_game.h"

namespace testing_support {

class SoundGame : public TestGame {
public:
    explicit SoundGame(std::string folder) { soundsFolder = std::move(folder); }
};

}  // namespace testing_support
