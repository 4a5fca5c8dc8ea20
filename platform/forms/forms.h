#pragma once
// The window system in one include.
#include "platform/WindowOnly.h"
#include "platform/forms/App.h"
#include "platform/forms/Canvas.h"
#include "platform/forms/Control.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Picture.h"
#include "platform/forms/Script.h"
#include "platform/forms/Types.h"
