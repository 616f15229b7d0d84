// Writes the manual page first-numbers(6), in roff, from the same option table that --help prints,
// so the two always agree. Run by the build: fn-manpage VERSION FILE
#include "app/CommandLine.h"

#include <cstdio>
#include <string>

namespace {

// Text as roff shows it: backslashes and hyphens escaped, no line starting as a request.
std::string roff(const std::string& text) {
    std::string out;
    // One pass over the input, so the backslashes added here are not escaped again: "a-b" becomes
    // "a\-b".
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // "\&" prints nothing but keeps the dot or quote from being first on the line, so ".5" is
    // shown as text. Only the start of the text is checked.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// "--window WxH" as the option in bold and its value in italics; "|" and "[=...]" stay plain.
std::string synopsis(const std::string& s) {
    std::string out;
    std::size_t i = 0;
    // Each turn takes one word up to a space or "[". "--window WxH" gives "\fB\-\-window\fR", a
    // space, then "\fIWxH\fR". Every "[" must have its "]", since the position moves on from
    // there.
    while (i < s.size()) {
        const std::size_t end = s.find_first_of(" [", i);
        const std::string word = s.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (word.rfind("--", 0) == 0)
            out += "\\fB" + roff(word) + "\\fR";
        else if (word == "|")
            out += word;
        else
            out += "\\fI" + roff(word) + "\\fR";
        // No separator was found, so that was the last word and there is nothing to step over.
        if (end == std::string::npos) break;
        out += s[end] == '[' ? "[" : " ";
        i = end + 1;
        if (s[end] == '[') { // an optional part: "[=lose]"
            const std::size_t close = s.find(']', i);
            out += roff(s.substr(i, close - i)) + "]";
            i = close + 1;
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    // The count is checked first, so argv[2] exists when freopen sends stdout to the file. From
    // here each printf writes the page, and messages must go to stderr.
    if (argc != 3 || !std::freopen(argv[2], "w", stdout)) {
        std::fprintf(stderr, "usage: fn-manpage VERSION FILE\n");
        return 1;
    }
    const std::string version = argv[1];
    std::printf(".TH FIRST\\-NUMBERS 6 \"\" \"First Numbers %s\" \"Games\"\n", roff(version).c_str());
    std::printf(".SH NAME\nfirst\\-numbers \\- number games for children of three to six\n");
    std::printf(".SH SYNOPSIS\n.B first\\-numbers\n");
    // synopsis() returns text already escaped, with font changes in it; passing it through roff()
    // again would print those as plain backslashes.
    for (const fn::OptionHelp& o : fn::optionHelp())
        std::printf("[%s]\n", synopsis(o.synopsis).c_str());
    std::printf(".SH DESCRIPTION\n"
                "First Numbers teaches the first numbers through small games on twelve levels and a menu: "
                "balloons to pop, numbered balls, memory cards, cups to stack, fruit and coins to count, a "
                "number puzzle, number quizzes, a runner and digit tracing.\n"
                "Every number is also spoken, in Turkish or English, as the child chose on the first run.\n"
                ".PP\nWith no options it opens the menu in a window.\n");
    std::printf(".SH OPTIONS\n");
    // .TP takes the next line as the tag and what follows as its indented text. The full stop is
    // added here, so a meaning is written without one.
    for (const fn::OptionHelp& o : fn::optionHelp())
        std::printf(".TP\n%s\n%s.\n", synopsis(o.synopsis).c_str(), roff(o.meaning).c_str());
    std::printf(
        ".SH EXIT STATUS\n"
        "0 when done, 1 on a failure (a scene that does not load, a failed autoplay, a file that cannot "
        "be written), 2 for a bad command line.\n");
    std::printf(".SH FILES\n"
                ".TP\n\\fI$XDG_CONFIG_HOME/first\\-numbers/prefs.json\\fR "
                "(else \\fI~/.config/first\\-numbers/prefs.json\\fR)\n"
                "The stored choices: the language and the count of visits to the menu.\n"
                ".TP\n\\fI$XDG_CACHE_HOME/first\\-numbers/pictures\\fR "
                "(else \\fI~/.cache/first\\-numbers/pictures\\fR)\n"
                "Pictures drawn once and kept for the next start; it may be deleted at any time.\n");
    // Buffered text may reach the disk only now, so a failed close has to fail the run.
    return std::fclose(stdout) == 0 ? 0 : 1;
}
