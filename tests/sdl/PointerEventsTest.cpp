// The game's one pointer out of SDL's mouse and touch events.
#include "platform/backend/sdl/PointerEvents.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using eng::PointerType;

namespace {

// A which of 0 stands for a real mouse. SDL_TOUCH_MOUSEID marks the mouse events that SDL makes up
// from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives a finger's place as fractions of the window, 0 to 1, and its time in milliseconds.
// Holds are told by these times, so a case can rest a finger for three seconds without waiting.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, Uint32 ms = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.timestamp = ms;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// What a run of events gives, written "down 10,20".
std::vector<std::string> run(const std::vector<SDL_Event>& events, eng::PointerEvents::Frame frame) {
    // A new translator for each run, so that a press left open by one case cannot reach the next.
    eng::PointerEvents p;
    std::vector<std::string> out;
    // One event may give several inputs, or none: a second finger that takes over from a resting
    // palm gives a cancel and a down.
    for (const SDL_Event& e : events)
        for (const eng::PointerInput& in : p.translate(e, frame)) {
            const char* type = in.type == PointerType::Down     ? "down"
                               : in.type == PointerType::Up     ? "up"
                               : in.type == PointerType::Cancel ? "cancel"
                                                                : "move";
            // The cast cuts towards zero, so a place a hair below 128 would be written 127.
            // Fractions in the cases have to land on or just above a whole pixel.
            out.push_back(std::string(type) + " " + std::to_string(int(in.x)) + "," +
                          std::to_string(int(in.y)));
        }
    return out;
}

// A run of events and what it gives.
struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    eng::PointerEvents::Frame frame;
    // In the order the inputs come out; empty when every event is to be dropped.
    std::vector<std::string> expected;
};

// Taking the array by reference keeps its length. The trace names the failing case, and since
// EXPECT does not stop the test, the cases after it still run.
template <std::size_t N> void expectAll(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.events, c.frame), c.expected);
    }
}

} // namespace

TEST(PointerEvents, MouseAndFirstTouchBecomeOnePointerInOutputPixels) {
    // A frame is the pixels per window point, then the output's size in pixels. Mouse places come
    // in points and are multiplied: 10,20 becomes 20,40 on the dense one. Touches are fractions of
    // the output: 0.5,0.25 of 2560x1440 is 1280,360.
    const eng::PointerEvents::Frame plain{1, 1280, 720}, dense{2, 2560, 1440};
    const Case cases[] = {
        {"left click",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMove(15, 25),
          mouseButton(SDL_MOUSEBUTTONUP, 16, 26)},
         plain,
         {"down 10,20", "move 15,25", "up 16,26"}},
        {"points scaled on a dense screen",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseButton(SDL_MOUSEBUTTONUP, 10, 20)},
         dense,
         {"down 20,40", "up 20,40"}},
        {"other buttons are not the pointer",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_MIDDLE)},
         plain,
         {}},
        {"a touch, normalised to the window",
         {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f),
          finger(SDL_FINGERUP, 7, 0.75f, 0.5f)},
         dense,
         {"down 1280,360", "move 1920,720", "up 1920,720"}},
        {"a second finger is ignored until the first lifts",
         {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
          finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
          finger(SDL_FINGERUP, 1, 0.2f, 0.2f), finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)},
         plain,
         {"down 128,72", "up 256,144", "down 640,360"}},
        {"the mouse copy of a touch is not a second press",
         {finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f),
          mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseMove(650, 360, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 3, 0.5f, 0.5f),
          mouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         plain,
         {"down 640,360", "up 640,360"}},
        {"a repeated press or a release without a press is dropped",
         {mouseButton(SDL_MOUSEBUTTONUP, 5, 5), mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5),
          mouseButton(SDL_MOUSEBUTTONDOWN, 6, 6)},
         plain,
         {"down 5,5"}},
    };
    // With two fingers, only the one that pressed first speaks: its lift at 0.2,0.2 of 1280x720 is
    // 256,144, and only then does finger 2 count, as a new press. The made-up mouse events are
    // dropped during the touch and also after its lift, where the last one comes.
    expectAll(cases);
}

TEST(PointerEvents, LosingTheWindowCancelsAPressWhereItWas) {
    // The size is chosen so that both presses end on the same pixel: 0.25 of 120 is 30 and 0.5 of
    // 80 is 40. These fractions are exact in a float, so the places can be compared with
    // EXPECT_EQ.
    const eng::PointerEvents::Frame frame{1, 120, 80};
    const struct {
        const char* name;
        std::vector<SDL_Event> press; // ends at 30,40
        SDL_Event lift;               // comes after the window lost the pointer
    } cases[] = {
        {"the mouse",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMove(30, 40)},
         mouseButton(SDL_MOUSEBUTTONUP, 30, 40)},
        {"a finger",
         {finger(SDL_FINGERDOWN, 4, 0.125f, 0.25f), finger(SDL_FINGERMOTION, 4, 0.25f, 0.5f)},
         finger(SDL_FINGERUP, 4, 0.25f, 0.5f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PointerEvents p;
        // With nothing pressed there is nothing to cancel, and the game must not hear of one.
        EXPECT_FALSE(p.cancel());
        for (const SDL_Event& e : c.press)
            p.translate(e, frame);
        // No place is handed in, so the cancel has to carry the last one seen: 30,40 after the
        // move, not the place of the press.
        const auto cancel = p.cancel();
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->type, PointerType::Cancel);
        EXPECT_EQ(cancel->x, 30);
        EXPECT_EQ(cancel->y, 40);
        // The first cancel ended the press, so a second one finds none.
        EXPECT_FALSE(p.cancel());
        // The lift still arrives from SDL after the cancel. Passed on, it would be a release
        // without a press.
        EXPECT_TRUE(p.translate(c.lift, frame).empty()) << "already released";
    }
}

// A palm, or the hand that holds the device, rests on the edge while the other hand plays. The
// window is 1000x500 points; the edge band is 32 points.
TEST(PointerEvents, AStillTouchOnTheEdgeIsARestNotAPress) {
    // Both are the same window of 1000x500 points; the dense one has two pixels to a point.
    const eng::PointerEvents::Frame plain{1, 1000, 500}, dense{2, 2000, 1000};
    const float edgeX = 0.02f, edgeY = 0.1f; // 20,50 points: inside the band
    // In the plain cases a still touch on the edge is a tap when lifted after 300 ms and a cancel
    // when lifted after 1500 ms, even though it slid by 2 points. Leaving the band settles it as a
    // drag: after the move to 200,250 a second finger no longer takes over, and a lift at 3000 ms
    // is still an up.
    const Case cases[] = {
        {"a quick tap on the edge is a tap",
         {finger(SDL_FINGERDOWN, 1, edgeX, edgeY, 0), finger(SDL_FINGERUP, 1, edgeX, edgeY, 300)},
         plain,
         {"down 20,50", "up 20,50"}},
        {"lifted after a rest it clicks nothing",
         {finger(SDL_FINGERDOWN, 1, edgeX, edgeY, 0), finger(SDL_FINGERMOTION, 1, edgeX + 0.002f, edgeY, 500),
          finger(SDL_FINGERUP, 1, edgeX + 0.002f, edgeY, 1500)},
         plain,
         {"down 20,50", "move 22,50", "cancel 22,50"}},
        {"a finger that touches meanwhile takes over, and the palm's lift is ignored",
         {finger(SDL_FINGERDOWN, 1, edgeX, edgeY, 0), finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f, 200),
          finger(SDL_FINGERUP, 1, edgeX, edgeY, 300), finger(SDL_FINGERMOTION, 2, 0.6f, 0.5f, 400),
          finger(SDL_FINGERUP, 2, 0.6f, 0.5f, 2000)},
         plain,
         {"down 20,50", "cancel 20,50", "down 500,250", "move 600,250", "up 600,250"}},
        {"a touch that leaves the edge is a drag, held as long as it likes",
         {finger(SDL_FINGERDOWN, 1, edgeX, edgeY, 0), finger(SDL_FINGERMOTION, 1, 0.2f, 0.5f, 100),
          finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f, 200), finger(SDL_FINGERUP, 1, 0.2f, 0.5f, 3000)},
         plain,
         {"down 20,50", "move 200,250", "up 200,250"}},
        {"a long still hold away from the edge is a release",
         {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, 0), finger(SDL_FINGERDOWN, 2, edgeX, edgeY, 100),
          finger(SDL_FINGERUP, 1, 0.5f, 0.5f, 3000)},
         plain,
         {"down 500,250", "up 500,250"}},
        {"the band counts in points on a dense screen",
         {finger(SDL_FINGERDOWN, 1, 0.5f, 0.97f, 0), finger(SDL_FINGERUP, 1, 0.5f, 0.97f, 1000),
          finger(SDL_FINGERDOWN, 2, 0.95f, 0.5f, 2000), finger(SDL_FINGERUP, 2, 0.95f, 0.5f, 3000)},
         dense,
         {"down 1000,970", "cancel 1000,970", "down 1900,500", "up 1900,500"}},
    };
    // On the dense screen, 0.97 of 500 points is 485, which is 15 from the bottom and inside the
    // band, so a second's hold is cancelled. 0.95 of 1000 points is 950, which is 50 from the
    // right and outside it, so the same hold ends as an up.
    expectAll(cases);
}
