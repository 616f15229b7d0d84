#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace eng {
class StateMachine;
}

namespace fn {

class sescal;

// The runner's player: deals the numbers onto the thirty targets, walks right and climbs or drops
// to the goal marker, and ends the level eight seconds after the tenth number is collected.
class playerHedef : public eng::Component {
  public:
    static constexpr int kTargets = 30;
    static constexpr int kTextures = 10;

    eng::ObjectRef hedef;            // the goal marker "hedef"
    std::vector<eng::SpriteRef> tex; // entry n - 1: the particle picture of the number n
    int sayi = 1;                    // the next number to collect; 11 once all ten are in
    float bittizaman = 0;            // seconds left before the level ends, counting while above 0

    static void describe(eng::TypeBuilder<playerHedef>& t) {
        t.field("hedef", &playerHedef::hedef)
            .field("tex", &playerHedef::tex)
            .field("sayi", &playerHedef::sayi)
            .field("bittizaman", &playerHedef::bittizaman);
    }
    void start() override;
    void update() override;

    // Target k (1 to 30), null when the scene lacks it.
    eng::SceneObject* target(int k) const;
    bool zipla() const { return zipla_; }
    sescal* sesler() const;

    // The group-mates of target k: k+1 and k+2, k-1 and k+1, or k-2 and k-1 by k's place in its
    // group of three.
    static std::pair<int, int> groupMates(int k);

  private:
    void deal();
    void give(int slot, int number);
    void moveVertically(eng::Vec3& at, eng::Vec3 marker, float dt);
    bool param(const char* name) const;
    void setParam(const char* name, bool value);

    float speedx_ = 2; // walking speed, world units per second
    float speedy_ = 6; // climbing and dropping speed, world units per second
    eng::StateMachine* anim_ = nullptr;
    std::vector<eng::ObjectRef> num_ = std::vector<eng::ObjectRef>(kTargets); // slot k - 1: target k
    bool zipla_ = false;                                                      // climbing or dropping
};

} // namespace fn
