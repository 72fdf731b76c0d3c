#pragma once

namespace trigonel {

// The library's start: each module's initialisation in a fixed order, a later module
// relying on the earlier ones. Runs once when the library is loaded; tests call it again
// to start from the state of a freshly loaded library.
void InitialiseMoteur();

// Defined by the window layer: the keyboard state of a freshly loaded library.
void InitialiseUniteClavier();
// Defined by the window layer: no display being moved, the picking distance from the desktop.
void InitialiseUniteSouris();

// The library's exit, when it is unloaded: frees the compiled phrase templates.
void TermineMoteur();

}  // namespace trigonel
