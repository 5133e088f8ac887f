#pragma once
// The save file's text: compact JSON with every key, in the record's field order, so that
// saving twice without a change gives the same bytes. Reading is strict: keys may come in
// any order and unknown keys are ignored, but a missing key or a value of the wrong type
// (a fraction, a number outside 32 bits, `true` for an amount) makes the whole text
// unreadable; a half-read record is never returned.
#include "engine/JsonFwd.h"
#include "state/SaveRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skirmbox {

// A save record is an object of lists of objects: nothing deeper is ever valid.
constexpr std::size_t kSaveMaxDepth = 3;

std::string writeSave(const SaveSkirmerList& record);

// The record, or nullopt with the first problem (its place and what is wrong) in `problem`.
std::optional<SaveSkirmerList> readSave(const engine::Json& document, std::string& problem);
std::optional<SaveSkirmerList> parseSave(std::string_view text, std::string& problem);

} // namespace skirmbox
