/// The changes that the game makes to the counts of a loaded player without a scene, for a fuzzer to run in any order.
#pragma once

#include <string>
#include <string_view>

class GameUser;

/// What the splash and the map ask of a player who has just been loaded, and again whenever the map is shown.
void bringUpToDate(GameUser& user);

/// A script names a change in each pair of bytes: the first picks which, counting from 'a', and the second a choice
/// within it, counting from '0'. Every byte names one, so that a mutation stays a script. Past so many changes the rest
/// is left, so that an input stays quick.
void runCountChanges(GameUser& user, std::string_view script);
/// The script that makes each change once, in their order.
std::string everyCountChange();
