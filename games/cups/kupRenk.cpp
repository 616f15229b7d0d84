/*
 * Picks the cup's sprite by the cup count modulo the list length: with 3 pictures, a count of 4
 * takes element 1.
 */
#include "games/cups/kupRenk.h"

#include "games/cups/kupsifirla.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace fn {

void kupRenk::start() {
    auto* sprite = object().get<eng::Sprite>();
    kupsifirla* count = require<kupsifirla>("Canvas");
    if (!sprite || renkler.empty() || !count) return;
    sprite->sprite = renkler[std::size_t(count->kupsayisi) % renkler.size()];
}

} // namespace fn
