#pragma once
// Objects and colours derived from a freshly loaded definition: the composite combo box
// button, the combo arrow, the toolbar background and the frame colour.
#include "skin/data/colour.h"
#include "skin/data/system_colours.h"

namespace skin {

class TSkinDefinition;

// With both SunkEdge and ComboButton present, composes a 50-pixel-wide frame per SunkEdge
// frame from SunkEdge, ComboButton and the ExtraImages glyph. ComboButton gets the strip
// (style 2) and SunkEdge its mirror image, for combo boxes with the button at the left.
void BuildComboButton(TSkinDefinition& def, const ISystemMetrics& system);

// The ComboxArrow object: the ComboButton strip on ButtonFace when there is no SunkEdge,
// or the 17 x 17 arrow parts cut from the composite strip. Kept as it was when the skin
// has no ComboButton.
void BuildComboArrow(TSkinDefinition& def, const ISystemMetrics& system);

// The Toolbar object: a 10 x 40 vertical gradient from a light ButtonFace down to a
// shade of the frame colour; the two colours are kept in toolbarGradientTop and
// toolbarGradientBottom.
void BuildToolbarBackground(TSkinDefinition& def, const ISystemMetrics& system);

// The frame colour: the Top border piece's pixel a third into its first frame, or the
// ButtonFace entry (as stored) when there is no Top image.
Colour FrameColour(const TSkinDefinition& def);

} // namespace skin
