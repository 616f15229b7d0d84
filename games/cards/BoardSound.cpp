#include "BoardSound.h"

#include "core/Engine.h"
#include "core/SceneObject.h"

namespace fn {

void boardSound(const eng::Component& from, const std::string& op, int arg) {
    for (const eng::SceneObject* o = &from.object(); o; o = o->parent()) {
        eng::Component* board = o->getByTypeName("sescal");
        if (!board) continue;
        if (const eng::OpInfo* call = board->type().op(op)) {
            call->call(*board, arg);
            return;
        }
        from.engine().fault(o->path() + ": the sound board has no \"" + op + "\"");
        return;
    }
    from.engine().fault(from.object().path() + ": no sound board \"sescal\" for \"" + op + "\"");
}

} // namespace fn
