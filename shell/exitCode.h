#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// The quit button: asks for a full-screen ad and quits at once, without waiting for it. Where the
// host cannot quit (a web page), the buttons bound to it are hidden instead.
class exitCode : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<exitCode>& t) { t.op("cik", &exitCode::cik); }
    void onLoad() override;
    void cik();
};

} // namespace fn
