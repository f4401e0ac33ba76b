#pragma once
// How the windows and the update checker end the program: QCoreApplication::quit by default.
// Tests install a recorder, since a quit of the test's application would end every later wait.

#include <functional>

namespace AppQuit {

// Asks the application to leave its event loop (through the installed function).
void Quit();
// Replaces the quit; an empty function restores QCoreApplication::quit.
void SetQuitFunction(std::function<void()> quit);

} // namespace AppQuit
