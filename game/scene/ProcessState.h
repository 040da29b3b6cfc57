#pragma once
// ProcessState: the one place that puts back every static the game keeps for the whole process, as a new
// launch has it: the game controller's and the tower builder's run state, the HUD's score and button
// flag, the resource paths written at start, the bus table, the pool table, the feature switches, the
// piece folders' listings, and the two doors (the prefs and the host bridge, with its cached answers)
// unbound. GameSession calls it when a game begins; test fixtures call it instead of resetting fields by
// hand.
void ResetProcessState();
