#pragma once

#include "engine/core/Behaviour.h"

// The world's place for advertising, kept beside the analytics: no fields and no behaviour.
class AdsManager : public Behaviour
{};
