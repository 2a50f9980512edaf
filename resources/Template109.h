#pragma once
// The skills dialog: template 109. Its numbers are in Template109Ids.h.
#include "platform/ui/DialogTemplate.h"
#include "resources/Template109Ids.h"

namespace kestrune {

const DialogTemplate& Template109();

// The faces and sizes of the tree headers and of the information box. MakeFont stands Liberation
// Sans in for Arial (same widths; fonts-liberation2), bold for "Arial Bold", as it stands DejaVu
// Sans Condensed in for the dialog font.
inline constexpr char kTreeHeaderFace[] = "Arial";
inline constexpr int kTreeHeaderPoints = 14;
inline constexpr char kInfoBoxFace[] = "Arial Bold";
inline constexpr int kInfoBoxPoints = 10;

}  // namespace kestrune
