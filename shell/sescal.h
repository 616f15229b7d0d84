#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

// The level's sound board: every spoken number and effect, played through the audio player on its
// own object. Numbers are spoken in the language stored under "dil", read on every call.
class sescal : public eng::Component {
  public:
    std::vector<eng::SoundRef> sayi;    // Turkish numbers; element i speaks i + 1
    std::vector<eng::SoundRef> engsayi; // English numbers, same indexing
    eng::SoundRef alkis, bravo, cokakillisin, locked, ding, rise, rise05, upmid, coin, slide, bell, show,
        warning, balon, fail, yuru, jump, fall, sihir, rise03, coin2, coin3;

    static void describe(eng::TypeBuilder<sescal>& t);

    void playsayilar(int no);
    void playsayilarDelay(int no);
    void playalkis() { oneShot(alkis); }
    void playbravo() { oneShot(bravo); }
    void playcokakillisin() { oneShot(cokakillisin); }
    void playlock() { oneShot(locked); }
    void playding();
    void playrise() { oneShot(rise); }
    void playupmid() { oneShot(upmid); }
    void playcoin() { oneShot(coin); }
    void playrise05() { oneShot(rise05); }
    void playSlide() { oneShot(slide); }
    void playBell() { oneShot(bell); }
    void playShow() { oneShot(show); }
    void playWarning() { oneShot(warning); }
    void playBalon() { oneShot(balon); }
    void playBalon2() { oneShot(balon, 0.3f); }
    void playFail() { oneShot(fail); }
    void playyuru() { oneShot(yuru); }
    void playjump() { oneShot(jump); }
    void playfall() { oneShot(fall); }
    void playsihir() { oneShot(sihir); }
    void playrise03() { oneShot(rise03); }
    void playrisegec();
    void playcoin2() { oneShot(coin2); }
    void playcoin3() { oneShot(coin3); }

  private:
    void oneShot(const eng::SoundRef& clip, float volumeScale = 1);
};

} // namespace fn
