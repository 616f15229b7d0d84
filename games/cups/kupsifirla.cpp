/*
 * Starts an attempt by zeroing the count on "Canvas" and the number kept by the first cup, which
 * it finds as "kup2" under "kup".
 */
#include "games/cups/kupsifirla.h"

#include "games/cups/cupLookup.h"
#include "games/cups/dokunbirak.h"

#include "platform/Engine.h"

namespace fn {

void kupsifirla::start() {
    kupsayisi = 0;
    // This lookup's memory of logged messages ends with the call.
    CupLookup find(*this);
    if (eng::SceneObject* first = find.shown("kup")) {
        eng::SceneObject* inner = first->child("kup2");
        if (auto* d = inner ? inner->get<dokunbirak>() : nullptr)
            d->kupno = 0;
        else
            find.reportOnce("the first cup \"kup\" has no child \"kup2\" with dokunbirak");
    }
    engine().log.line("tamam oldu");
}

} // namespace fn
