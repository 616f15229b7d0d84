#pragma once
#include "core/Engine.h"

#include <string>

namespace fn {

// The level's sound board, the "sescal" component on a given object, played by operation name.
class sesTahtasi {
  public:
    explicit sesTahtasi(eng::SceneObject& obj) : obj_(obj) {}
    void call(const std::string& op, int arg = 0) const {
        eng::Component* board = obj_.getByTypeName("sescal");
        const eng::OpInfo* info = board ? board->type().op(op) : nullptr;
        if (info)
            info->call(*board, arg);
        else if (obj_.scene())
            obj_.scene()->engine().fault(obj_.path() + ": no sound board operation " + op);
    }

  private:
    eng::SceneObject& obj_;
};

} // namespace fn
