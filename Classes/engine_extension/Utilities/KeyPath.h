/// Reads and writes values at a path of keys, such as "Reward.Coins" or "Reward/Coins", inside nested dictionaries.
#pragma once

#include <initializer_list>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

/// Without a separator both "." and "/" are one. The fallback is for a path that holds no key at all.
engine::Object* objectAtPath(const engine::Dictionary& dictionary, std::string_view path,
                             std::string_view separator = {}, engine::Object* fallback = nullptr);

// Each gives the fallback when nothing is there, or what is there cannot be read as that.
engine::Dictionary* dictionaryAtPath(const engine::Dictionary& dictionary, std::string_view path,
                                     engine::Dictionary* fallback = nullptr);
engine::Array* arrayAtPath(const engine::Dictionary& dictionary, std::string_view path,
                           engine::Array* fallback = nullptr);
int intAtPath(const engine::Dictionary& dictionary, std::string_view path, int fallback = 0);
double doubleAtPath(const engine::Dictionary& dictionary, std::string_view path, double fallback = 0);
std::string stringAtPath(const engine::Dictionary& dictionary, std::string_view path, std::string_view fallback = {});
/// Of strings only "1" is read; any other gives the fallback.
bool boolAtPath(const engine::Dictionary& dictionary, std::string_view path, bool fallback = false);

/// Makes the dictionaries on the way. False when the path is empty or something else stands in it.
bool setObjectAtPath(engine::Dictionary& dictionary, engine::Object* object, std::string_view path,
                     std::string_view separator = {});
/// Stops with true at a null value, and with false at a pair that cannot be stored.
bool setKeyValues(engine::Dictionary& dictionary,
                  std::initializer_list<std::pair<std::string_view, engine::Object*>> pairs);
