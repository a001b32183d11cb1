#pragma once

#include <string>

// Each reports what it finds with Log::Problem, and needs the game to be running.

/// Every language has English's terms with English's placeholders, and the font has every character.
void CheckLanguages();
/// Every picture, animation and sound that ships loads, and every cartoon's terms and pictures exist.
void CheckContent();
/// The terms, pictures, animations and sounds that the source files in a folder name exist.
void CheckSources(const std::string& folder);
