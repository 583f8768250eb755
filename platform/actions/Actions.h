#pragma once
// Every action and easing, for code that runs many kinds.
#include "platform/actions/Action.h"
#include "platform/actions/ColorActions.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/Ease.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/MoveActions.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/RotateActions.h"
#include "platform/actions/ScaleActions.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/actions/Speed.h"
