/*
 * Zeroes the cup count and the first cup's own kupno when the level starts, so that values from
 * the scene data do not carry into the attempt.
 */
#include "games/cups/kupsifirla.h"

#include "games/cups/dokunbirak.h"

#include "platform/Engine.h"

namespace fn {

void kupsifirla::start() {
    kupsayisi = 0;
    if (eng::SceneObject* first = require("kup")) {
        eng::SceneObject* inner = first->child("kup2");
        if (auto* d = inner ? inner->get<dokunbirak>() : nullptr)
            d->kupno = 0;
        else
            faultOnce("the first cup \"kup\" has no child \"kup2\" with dokunbirak");
    }
    engine().log.line("tamam oldu");
}

} // namespace fn
