#include "platform/backend/sdl/DriverPreload.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#endif

namespace eng {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool isNot(const char* name, const char* value) {
    return isSet(name) && std::strcmp(std::getenv(name), value);
}

bool hasGpuDevice() {
    std::error_code e;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", e))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// Whether SDL's window will load Mesa's software GL driver through X11's GLX: SDL's own choices left
// to it, Mesa as the GLX vendor, and no GPU for Mesa to drive.
bool loadsMesaSoftwareGl() {
    if (!isSet("DISPLAY") || isNot("SDL_VIDEODRIVER", "x11") || isSet("SDL_OPENGL_LIBRARY") ||
        isSet("SDL_VIDEO_GL_DRIVER") || isNot("__GLX_VENDOR_LIBRARY_NAME", "mesa"))
        return false;
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return (software && std::strcmp(software, "0") && *software) || !hasGpuDevice();
}

// Where Mesa looks for its drivers: the folders of LIBGL_DRIVERS_PATH, else its dri/ folder beside
// its GLX library.
std::vector<std::string> driverFolders(void* mesaGlx) {
    std::vector<std::string> folders;
    if (isSet("LIBGL_DRIVERS_PATH")) {
        const std::string list = std::getenv("LIBGL_DRIVERS_PATH");
        for (std::size_t at = 0; at <= list.size();) {
            const std::size_t colon = std::min(list.find(':', at), list.size());
            if (colon > at) folders.push_back(list.substr(at, colon - at));
            at = colon + 1;
        }
        return folders;
    }
    char origin[PATH_MAX] = {};
    if (mesaGlx && dlinfo(mesaGlx, RTLD_DI_ORIGIN, origin) == 0)
        folders.push_back(std::string(origin) + "/dri");
    return folders;
}

} // namespace

DriverPreload::DriverPreload() {
    if (!loadsMesaSoftwareGl()) return;
    loaded_ = false;
    loading_ = Alongside([this] {
        struct Done {
            std::atomic<bool>& loaded;
            ~Done() { loaded = true; }
        } done{loaded_};
        // The same libraries SDL and Mesa open, by the same names, so that theirs are found loaded.
        for (const char* name : {"libGL.so.1", "libGLX_mesa.so.0"})
            if (void* h = dlopen(name, RTLD_NOW | RTLD_LOCAL)) handles_.push_back(h);
        if (handles_.size() < 2) return;
        std::error_code e;
        for (const std::string& folder : driverFolders(handles_.back())) {
            const std::string driver = folder + "/swrast_dri.so";
            if (!std::filesystem::is_regular_file(driver, e)) continue;
            if (void* h = dlopen(driver.c_str(), RTLD_NOW | RTLD_LOCAL)) handles_.push_back(h);
            return;
        }
    });
}

void DriverPreload::release() {
    loading_.join();
    for (void* h : handles_)
        dlclose(h);
    handles_.clear();
}

#else

DriverPreload::DriverPreload() {}

void DriverPreload::release() {}

#endif

} // namespace eng
