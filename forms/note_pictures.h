#pragma once
// The pictures of the notes buttons: a blank page for a task without a note, a written page
// for a task with one. Drawn for a square of 375 twips; buttons show them centred.

#include "platform/picture.h"

namespace kv {

Picture NotePicture(bool hasNote);

}  // namespace kv
