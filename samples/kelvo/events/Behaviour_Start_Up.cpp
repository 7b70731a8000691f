/*
 * Brings up the parts below the editor one on another and takes them down from the top, so none
 * loses what it builds on.
 */
#include "events/Behaviour_Start_Up.h"

#include "behaviour_data/Context_Nodes.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "events/Event_Prototypes.h"

void init_behaviour_parts()
{
    init_descriptions();
    init_connects();
    Init_Context_Nodes();
    init_actions();
}

void cleanup_behaviour_parts()
{
    cleanup_actions();
    Cleanup_Context_Nodes();
    cleanup_connects();
    cleanup_descriptions();
}
