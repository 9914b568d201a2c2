#pragma once

#include "base/Message.h"

// `failure` ("Cannot write plan.lwm") ended with the system's reason for it:
// "Cannot write plan.lwm (Permission denied)"; in words of its own where the
// system's words do not tell a user what to do: "...: the disk is full" for a
// full disk or quota, "...: its name is longer than the file system allows"
// for a name or path past the limit.
TMessage WithSystemReason(TMessage failure, int error);
