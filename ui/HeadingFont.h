// The type of the side panel's headings ("Score:", "Jewels:", "Level:",
// "Next:"): 20 pixels, and a smaller size of the same font only for a
// translation that would not fit its room otherwise, so that no language has
// to pick a wrong word for want of a few pixels.
#pragma once

#include <QFont>
#include <QString>

constexpr int HeadingPixels = 20;
// Below this a heading no longer reads as one beside the 20-pixel counters.
constexpr int SmallestHeadingPixels = 16;

// The largest pixel size from HeadingPixels down to SmallestHeadingPixels at
// which text is at most room pixels wide; SmallestHeadingPixels when none is.
QFont HeadingFont(const QString& text, int room);

// How far below its place a text in font stands so that its baseline is
// that of a heading at HeadingPixels: a smaller heading keeps its line.
int BaselineDrop(const QFont& font);
