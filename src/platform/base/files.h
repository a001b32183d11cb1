#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The path of something that ships beside the program: under "data/", "icons/" or "sounds/".
std::string AssetPath(std::string_view relative);

bool FileExists(const std::string& path);
/// The bytes of a regular file of at most `maxBytes`. Anything else, such as a folder, a pipe or a device, is refused
/// without being waited on or read.
std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes = SIZE_MAX);
/// Throws a FatalError that names the file when it cannot be read.
std::string ReadRequiredFile(const std::string& path);
/// Whatever happens, the file holds its old bytes or all of the new ones.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
/// The paths of the files with this extension in a folder and beneath it, sorted.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);
