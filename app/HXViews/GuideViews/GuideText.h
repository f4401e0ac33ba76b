#pragma once
// The rich-text form of the guides' paragraphs: each line of the text (empty ones too) becomes
// a 24 px high block; an empty line holds a no-break space, since rich text would drop it.

#include <QString>

QString GuideTextHtml(const QString& text);
