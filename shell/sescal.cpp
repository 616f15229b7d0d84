/*
 * Turns named calls into one-shot sounds on the audio player of the board's own object. Immediate
 * calls end in oneShot, which looks the player up each time. Delayed calls schedule a routine on
 * this component that later makes the immediate call. Spoken numbers first pass a choice of list
 * by language and a range check.
 */
#include "shell/sescal.h"

#include "platform/Engine.h"
#include "platform/audio/AudioPlayer.h"

namespace fn {

// Fields and ops are listed by hand, so a new sound needs its member, a line here and, to be
// callable by name, an op below.
void sescal::describe(eng::TypeBuilder<sescal>& t) {
    t.field("sayi", &sescal::sayi)
        .field("engsayi", &sescal::engsayi)
        .field("alkis", &sescal::alkis)
        .field("bravo", &sescal::bravo)
        .field("cokakillisin", &sescal::cokakillisin)
        .field("locked", &sescal::locked)
        .field("ding", &sescal::ding)
        .field("rise", &sescal::rise)
        .field("rise05", &sescal::rise05)
        .field("upmid", &sescal::upmid)
        .field("coin", &sescal::coin)
        .field("slide", &sescal::slide)
        .field("bell", &sescal::bell)
        .field("show", &sescal::show)
        .field("warning", &sescal::warning)
        .field("balon", &sescal::balon)
        .field("fail", &sescal::fail)
        .field("yuru", &sescal::yuru)
        .field("jump", &sescal::jump)
        .field("fall", &sescal::fall)
        .field("sihir", &sescal::sihir)
        .field("rise03", &sescal::rise03)
        .field("coin2", &sescal::coin2)
        .field("coin3", &sescal::coin3);
    t.op("playsayilar", &sescal::playsayilar)
        .op("playsayilarDelay", &sescal::playsayilarDelay)
        .op("playalkis", &sescal::playalkis)
        .op("playbravo", &sescal::playbravo)
        .op("playcokakillisin", &sescal::playcokakillisin)
        .op("playlock", &sescal::playlock)
        .op("playding", &sescal::playding)
        .op("playrise", &sescal::playrise)
        .op("playupmid", &sescal::playupmid)
        .op("playcoin", &sescal::playcoin)
        .op("playrise05", &sescal::playrise05)
        .op("playSlide", &sescal::playSlide)
        .op("playBell", &sescal::playBell)
        .op("playShow", &sescal::playShow)
        .op("playWarning", &sescal::playWarning)
        .op("playBalon", &sescal::playBalon)
        .op("playBalon2", &sescal::playBalon2)
        .op("playFail", &sescal::playFail)
        .op("playyuru", &sescal::playyuru)
        .op("playjump", &sescal::playjump)
        .op("playfall", &sescal::playfall)
        .op("playsihir", &sescal::playsihir)
        .op("playrise03", &sescal::playrise03)
        .op("playrisegec", &sescal::playrisegec)
        .op("playcoin2", &sescal::playcoin2)
        .op("playcoin3", &sescal::playcoin3);
}

// The scale lets one clip serve at several volumes: playBalon2 plays the `balon` clip at 0.3.
void sescal::oneShot(const eng::SoundRef& clip, float volumeScale) {
    auto* player = object().get<eng::AudioPlayer>();
    if (!player) {
        fault("no AudioPlayer");
        return;
    }
    player->playOneShot(clip, volumeScale);
}

void sescal::playsayilar(int no) {
    // Anything stored but "en" picks the Turkish list. Both branches are members of the same type,
    // so the reference binds to the list without copying it.
    const auto& list = engine().prefs.getString("dil") == "en" ? engsayi : sayi;
    // Callers pass the number minus one; anything outside the list is no request at all.
    if (no < 0 || std::size_t(no) >= list.size()) return;
    // The sign was tested before the cast, so a negative index cannot turn into a huge one. With
    // ten clips, 9 plays the last and 10 plays nothing.
    oneShot(list[std::size_t(no)]);
}

void sescal::playsayilarDelay(int no) {
    // Only the index is fixed now; language and range are looked at when the routine runs, so a
    // language chosen within the 0.4 seconds counts.
    after(0.4f, [this, no] { playsayilar(no); });
}

// The volume scale is drawn between 0.5 and 1 on each call, so repeated dings vary in loudness.
void sescal::playding() { oneShot(ding, engine().random.range(0.5f, 1.0f)); }

void sescal::playrisegec() {
    after(0.6f, [this] { playrise(); });
}

} // namespace fn
