#pragma once
#include "platform/backend/Backend.h"

#include <cstddef>

namespace eng {

// No window and a fixed frame time, so runs repeat exactly. Keeps the draws countable.
class HeadlessBackend : public Backend {
  public:
    bool pollEvents(Engine& engine) override;
    float frameSeconds() override { return 1.0f / 60.0f; }
    void present(Engine& engine) override;
    bool screenshot(Engine& engine, const std::string& path) override;

    struct Counts {
        std::size_t fills = 0, images = 0, texts = 0, lines = 0;
    };
    const Counts& lastFrame() const { return last_; }
    std::size_t soundsStarted() const { return sounds_; }

  private:
    Counts last_;
    std::size_t sounds_ = 0;
};

} // namespace eng
