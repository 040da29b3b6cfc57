#pragma once
// The click every button of the screens makes.
void PlayButtonSound();
