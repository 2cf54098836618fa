#pragma once

#include <iosfwd>
#include <string>

class Driver;

/// Plays a script line by line as it comes in, and writes what `print` prints. The first line that fails throws
/// `ScriptError` with its number. Unless it begins with `scene`, `first_scene` is asked where to start.
void RunScript(Driver& driver, std::istream& script, std::ostream& output, std::string (*first_scene)() = nullptr);
