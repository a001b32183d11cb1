#pragma once

#include "services/cloud/cloud_parser_data.h"

/// A game far along, in the live arrays' sizes, in which every value that a load applies differs from a new game's
/// and is in range.
CloudParserData LateGame();

/// The keys of two snapshot texts whose values differ.
std::vector<std::string> DifferingKeys(const std::string& left, const std::string& right);
