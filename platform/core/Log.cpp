/*
 * Sends each line to the recent lines, standard error and an open file, under one lock so that
 * threads do not mix their output.
 */
#include "platform/core/Log.h"

namespace eng {

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) line("log: cannot write " + path);
    return file_ != nullptr;
}

void Log::line(const std::string& text) {
    std::lock_guard lock(mutex_);
    lines_.push(text);
    if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
    if (file_) {
        std::fprintf(file_, "%s\n", text.c_str());
        // Flushed per line, so the file is up to date even if the program then crashes.
        std::fflush(file_);
    }
}

bool Log::contains(const std::string& part) const {
    for (const auto& l : lines_.all())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

} // namespace eng
