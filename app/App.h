#pragma once
// One run of the game, in three steps so that any loop can drive it: the desktop's own loop below,
// or a browser's animation callback calling step().
#include "app/CommandLine.h"
#include "platform/Engine.h"
#include "platform/backend/Backend.h"
#include "shell/autoplay/Autoplay.h"

#include <chrono>
#include <memory>

namespace fn {

class App {
  public:
    // Extra component types beside the game's (the test build's fixture scenes).
    using ExtraTypes = void (*)(eng::Registry&);

    // Reads the command line, opens the stored values, the backend and the first scene. False when
    // the run ends here; exitCode() then tells how.
    bool setUp(int argc, char** argv, ExtraTypes extra = nullptr);
    // One frame: the wait for it, the window's events, the autoplay's look, the frame, the picture.
    // False when the run is over.
    bool step();
    // Screenshot, dump, the autoplay's verdict. Returns the exit code.
    int finish();
    int exitCode() const { return exitCode_; }
    // For the host to set up before setUp() (a web page: no quitting, storage to sync).
    eng::Engine& engine() { return engine_; }

  private:
    // The steps of setUp, in its order; false when the run ends there.
    bool readCommandLine(int argc, char** argv);
    bool registerTypes(ExtraTypes extra);
    bool openLog();
    bool findAssetsFolder(const char* argv0);
    bool openSoundLog();
    bool startReplay();
    bool openBackend();
    void openStoredChoices();
    void chooseSeed();
    bool startRecording();
    bool loadScene();
    bool startAutoplay();
    void setLimits();

    Options o_;
    eng::Engine engine_;
    std::unique_ptr<eng::Backend> backend_;
    std::unique_ptr<eng::Scene> sceneRead_; // the first scene, when read while the window opened
    std::unique_ptr<AutoplayDriver> autoplay_;
    AutoplayPlayer::Status status_ = AutoplayPlayer::Status::Playing;
    long maxFrames_ = 0;
    long frames_ = 0;
    bool fixedStep_ = false;
    bool mayWait_ = false; // a still game may wait for input
    std::chrono::steady_clock::time_point started_;
    int exitCode_ = 0;
};

// The whole run: set-up, steps until it is over, finish.
int runApp(int argc, char** argv, App::ExtraTypes extra = nullptr);

} // namespace fn
