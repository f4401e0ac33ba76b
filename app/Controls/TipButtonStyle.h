#pragma once
// The button looks of the dark tips: the outlined secondary answer and the blue primary one,
// both with white 18 px text and 8 px corners, and the sizing of buttons to their texts.

#include <QString>

class QPushButton;

namespace TipButtonStyle {

// Transparent with a 1 px #bababa border (inset or solid); hover #333, pressed #444.
QString Outlined(bool insetBorder);
// #128FFF, no border; hover #4aa9ff, pressed #69b8ff.
QString Blue();
// Fixes the button to the width of its text in its own (style-sheet) font plus 48 px, at least
// 180 px, and 48 px high.
void FitToText(QPushButton* button);

} // namespace TipButtonStyle
