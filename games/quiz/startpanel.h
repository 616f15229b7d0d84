#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

// A pick-the-number panel named by its number, "1" to "10": at its first activation it writes that
// number and two other numbers from 1 to 10 on its buttons "Text1", "Text2" and "Text3".
class startpanel : public eng::Component {
  public:
    static constexpr int kButtons = 3;
    static void describe(eng::TypeBuilder<startpanel>&) {}
    void start() override;

  private:
    int sayi_ = 0;                                            // the panel's number
    std::vector<int> sayilar_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; // the numbers the choices come from
};

} // namespace fn
