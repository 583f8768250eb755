#pragma once

// The main screen's geometry in design units that more than one file places things by.
namespace screenlayout {

// The menu column: the tabs, the pages and the status panel. Landscape puts it at the right edge beside the
// field, portrait below the field.
inline constexpr float kMenuColumnWidth = 750;
inline constexpr float kPageWidth = kMenuColumnWidth;  // a page fills the column
inline constexpr float kMenuFoldDrop = 420;            // how far the folded menu sinks

// The fold and unfold buttons: the layout file places them a column's width too far left; the orientation
// then puts them at these x.
inline constexpr float kFoldButtonShift = 750;
inline constexpr float kFoldButtonXPortrait = 250;
inline constexpr float kFoldButtonXLandscape = 1134;

// The field view's y. Landscape: 0. Portrait: above the menu column, lower while the menu is folded.
inline constexpr float kFieldYPortrait = 584;
inline constexpr float kFieldYPortraitFolded = 420;

// The field: twice the design width, the tree in the middle. Its inner container at home puts the tree in the
// middle of the field's visible part; a zoom returns it to the portrait home in either orientation.
inline constexpr float kFieldWidth = 2668;
inline constexpr float kInnerHomePortrait = 1334;
inline constexpr float kInnerHomeLandscape = 1674;

}  // namespace screenlayout
