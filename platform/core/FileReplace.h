#pragma once
// Files that readers, other writers and a power cut only ever see whole.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// Replaces `path` by `parts`, one after another: they are written under a name of this writer's own
// beside it, then renamed over it, so a reader, another writer at the same moment or a kill halfway
// finds the old file or the new one, never a mix. `durable` puts the bytes on the disk before the
// rename. A link planted at the temporary name is replaced, never written through. False, and no
// temporary file left, when the file could not be replaced.
bool replaceFile(const std::filesystem::path& path, std::initializer_list<std::string_view> parts,
                 bool durable);

// Removes the temporary files of writers killed before their rename: those in `folder` whose names
// begin with `prefix`, untouched for a minute (a writer at work touches its own every write).
void removeStaleParts(const std::filesystem::path& folder, const std::string& prefix = "");

} // namespace eng
