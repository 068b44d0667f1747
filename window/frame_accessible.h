// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes assistive tools see a frame (a group box) as a group named by its
// title that holds only its shown controls: a hidden unit slot is not in
// the tree, where it would be heard under a caption that means nothing.
// Call frameChildrenChanged after showing or hiding a frame's controls.
void installFrameAccessibility();

class QWidget;
void frameChildrenChanged(QWidget* frame);
