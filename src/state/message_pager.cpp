/*
 * Defines the one pager record that the message functions share.
 */
#include "state/message_pager.h"

MessagePager message_pager;
