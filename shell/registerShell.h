#pragma once

namespace eng {
class Registry;
}

namespace fn {

// The shell's component types: sound board, language choice, level menu, navigation and ads.
void registerShell(eng::Registry& r);

} // namespace fn
