#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

// The numbered balls level's manager: at the start it shuffles the twelve balls among their places
// and gives each a different number from 1 to 12; `no` is the number to tap next.
class topYonetici : public eng::Component {
  public:
    std::vector<eng::ObjectRef> top;                                 // the balls, exactly 12
    std::vector<int> sayilar{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; // numbers not yet given
    std::vector<int> topno = std::vector<int>(12, 0);                // entry j: the number of ball j
    int no = 1;                                                      // next to tap; 13 after the last

    static void describe(eng::TypeBuilder<topYonetici>& t) {
        t.field("top", &topYonetici::top)
            .field("sayilar", &topYonetici::sayilar)
            .field("topno", &topYonetici::topno)
            .field("no", &topYonetici::no);
    }
    void start() override;
};

} // namespace fn
