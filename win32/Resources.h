// The numbers of the program's resources, shared by the resource script and
// the code that loads them.
#pragma once

#define IDI_BRINDLEX 1

// The pictures: the blank cell and the six jewels at their cell codes, the
// seven vanish frames after them; the double-size drawings follow at
// PICTURE_DOUBLE on.
#define PICTURE_JEWEL 100  // + 0..6
#define PICTURE_VANISH 110 // + 1..7
#define PICTURE_DOUBLE 100
