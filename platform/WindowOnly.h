#pragma once
// Every header of the window layer (forms, display modes, audio, the fault
// dialog, the sound module) includes this. The career's rules are compiled
// with PELVANTO2_RULES, so a rule that reaches for a window, a dialog or a
// sound does not build: it returns an outcome and its screen shows it.
#ifdef PELVANTO2_RULES
#error "the career's rules link no window code: return an outcome and let the screen show it"
#endif
