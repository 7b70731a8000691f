#pragma once

// Documents from outside, taken through everything the program does with a document: the
// items are loaded one after the other, whatever loaded is shown in a window, edited (moved
// and resized), saved, loaded back from what was saved, and destroyed. Shared by the
// hostile-document test and the document fuzz target, which report what it finds in their
// own ways. Needs the started toolkit on the headless display.
//
// The prototypes are those a program registers for its documents: instances of the
// toolkit's shapes, texts and groups with a save method and a list of the slots to save,
// registered in a context of the setting's own (a copy of the default context, with its
// styles, loaders and the resize-parts group), so the default context stays as it was.

#include <cstddef>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Settle_Windows.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"

namespace ov_test {

// A key no name was registered for, which a prototype lists for documents.
inline constexpr Ov_Slot_Key Unnamed_Dynamic_Key{65000};

class Document_Round_Trip {
public:
    // What one document did.
    struct Findings {
        bool failed = false;               // an item failed to load
        std::size_t items = 0;             // the items loaded before the end or the failure
        bool earlier_items_kept = true;    // a failure left the objects loaded before it valid
        bool reloaded = true;              // what was saved loaded back without failure
        bool saved_again_alike = true;     // and saved again to the same text
        int objects_left_behind = 0;       // live objects after everything, less before
        std::string saved;                 // the text the loaded items saved to
    };

    // Documents hold at most this many items; the rest of the text is not read.
    static constexpr std::size_t Max_Items = 16;

    Document_Round_Trip()
    {
        context = Ov_Default_Load_Save_Context;
        Register("RECT", Ov_Rectangle, Ov_Standard_Save_Object,
                 {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_FILL_STYLE, Ov_LINE_STYLE});
        Register("LINE", Ov_Line, Ov_Standard_Save_Object, {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2, Ov_LINE_STYLE});
        Register("ARROW", Ov_Arrow_Line, Ov_Standard_Save_Object,
                 {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2, Ov_HEAD_LENGTH, Ov_HEAD_WIDTH});
        Register("ARC", Ov_Arc, Ov_Standard_Save_Object, {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_ANGLE1, Ov_ANGLE2});
        Register("ROUND", Ov_Roundtangle, Ov_Standard_Save_Object, {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_RADIUS});
        Register("POLY", Ov_Polygon, Ov_Standard_Save_Object, {Ov_POINT_LIST, Ov_LINE_STYLE, Ov_FILL_STYLE});
        Register("TEXT", Ov_Text, Ov_Standard_Save_Object,
                 {Ov_LEFT, Ov_TOP, Ov_TEXT, Ov_LINE_STYLE, Ov_FILL_STYLE, Ov_CURSOR_INDEX});
        Register("GROUP", Ov_Group, Ov_Standard_Save_Group, {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT});
        Register("FADE", Ov_Fade_Group, Ov_Standard_Save_Group, {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_VALUE});
        // Slots that any value may fill: objects and lists of the document hang here.
        Register("HOLDER", Ov_Rectangle, Ov_Standard_Save_Object, {Ov_X1, Ov_Y1});
        Register("KEYED", Ov_Rectangle, Ov_Standard_Save_Object, {SLOTS_TO_SAVE});
        // Prototypes that list for documents slots no document may set.
        Register("OWNER_KEYS", Ov_Rectangle, Ov_Standard_Save_Object, {Ov_OWNER});
        Register("PARTS_KEYS", Ov_Group, Ov_Standard_Save_Group, {Ov_GRAPHICAL_PARTS});
        Register("METHOD_KEYS", Ov_Rectangle, Ov_Standard_Save_Object, {Ov_DRAW_METHOD});
        Register("SAVE_KEYS", Ov_Rectangle, Ov_Standard_Save_Object, {Ov_SAVE_OBJECT_METHOD});
        Register("UNNAMED_KEYS", Ov_Rectangle, Ov_Standard_Save_Object, {Unnamed_Dynamic_Key});
        window = Ov_Window.Create("Document_Window");
        window.Set(Ov_WIDTH, 160).Set(Ov_HEIGHT, 120);
        Ov_Screen.Add_Part(window);
        Settle();
    }
    ~Document_Round_Trip()
    {
        context.Forget_Items();
        window.Destroy();
        for (Ov_Object& prototype : prototypes)
            prototype.Destroy();
        Settle();
    }
    Document_Round_Trip(const Document_Round_Trip&) = delete;
    Document_Round_Trip& operator=(const Document_Round_Trip&) = delete;

    // Takes the document through loading, showing, editing, saving, loading again and
    // destroying, and tells what it found.
    Findings Run(const std::string& document)
    {
        Findings findings;
        const int before = Live_Objects();
        bool failed = false;
        std::vector<Ov_Value> items = Load_All(document, failed);
        findings.failed = failed;
        findings.items = items.size();
        for (const Ov_Value& item : items)
            if (Ov_Object::Holds_Type(item) && !Ov_Object(item).Is_Valid())
                findings.earlier_items_kept = false;
        Show_And_Edit(items);
        findings.saved = Saved(items);
        bool reload_failed = false;
        std::vector<Ov_Value> again = Load_All(findings.saved, reload_failed);
        findings.reloaded = !reload_failed && again.size() == items.size();
        findings.saved_again_alike = Saved(again) == findings.saved;
        Destroy(items);
        Destroy(again);
        context.Forget_Items();
        Settle();
        findings.objects_left_behind = Live_Objects() - before;
        return findings;
    }

    // Every object below ROOT, prototypes, instances and parts alike.
    static int Live_Objects() { return Count_Below(ROOT); }

    static void Settle() { Settle_Windows(); }

    Ov_Load_Save_Context context;
    Ov_Object window;

private:
    void Register(const char* name, const Ov_Object& base, const Ov_Save_Object_Method& method,
                  std::initializer_list<Ov_Slot_Key> slots)
    {
        Ov_Object prototype = base.Create(name);
        Ov_Value_List keys = Ov_Value_List::New_Empty_List();
        for (Ov_Slot_Key key : slots)
            keys.Add(int{key});
        prototype.Set(SAVE_OBJECT_METHOD, Ov_Value(method), Ov_SET_MAY_CREATE);
        prototype.Set(SLOTS_TO_SAVE, keys.To_Wrapper(), Ov_SET_MAY_CREATE);
        context.Add_Prototype(name, prototype.To_Wrapper());
        prototypes.push_back(prototype);
    }

    static int Count_Below(const Ov_Object& object)
    {
        int count = 1;
        Ov_Instance_Iterator instances(object);
        for (instances.Start(); !instances.Past_Last(); instances.Next())
            count += Count_Below(instances.Get());
        return count;
    }

    // The document's items, up to its end, its first failure or Max_Items.
    std::vector<Ov_Value> Load_All(const std::string& document, bool& failed)
    {
        context.Forget_Items();
        std::istringstream in(document);
        std::vector<Ov_Value> items;
        failed = false;
        while (items.size() < Max_Items) {
            in >> std::ws;
            if (in.eof())
                break;
            Ov_Value item = context.Load(in);
            if (in.fail()) {
                failed = true;
                break;
            }
            items.push_back(item);
        }
        context.Forget_Items();
        return items;
    }

    bool Is_Registered(const Ov_Object& object) const { return context.Prototype_Name(object.Get_Data()); }

    // The loaded graphical objects that belong to nothing go into the window; the window is
    // clicked at a few points; then each object is moved and resized, as a user would.
    void Show_And_Edit(const std::vector<Ov_Value>& items)
    {
        std::vector<Ov_Object> shown;
        for (const Ov_Value& item : items) {
            if (!Ov_Object::Holds_Type(item))
                continue;
            Ov_Object object = item;
            if (object.Is_Valid() && !Is_Registered(object) && object.Is_Instance_Of(Ov_Graphical_Object) &&
                !object.Get_Owner().Is_Valid()) {
                window.Add_Part(object);
                shown.push_back(object);
            }
        }
        Settle();
        for (int x : {0, 7, 150})
            for (int y : {0, 9, 110})
                (void)Ov_Point_In_Leaf(window, x, y, window, true, true);
        for (Ov_Object& object : shown) {
            if (object.Is_Valid())
                object.Set(Ov_LEFT, 5).Set(Ov_TOP, 7).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 30);
            Settle();
        }
    }

    std::string Saved(const std::vector<Ov_Value>& items)
    {
        context.Forget_Items();
        std::ostringstream out;
        for (const Ov_Value& item : items)
            context.Save(out, item);
        context.Forget_Items();
        return out.str();
    }

    // Destroys the objects the items hold, with the objects and lists that hang in the
    // slots they save and in their parts, and empties those lists (a list may hold itself).
    void Destroy(const std::vector<Ov_Value>& items)
    {
        std::set<const Ov_Wrapper*> seen;
        std::vector<Ov_Object> objects;
        std::vector<Ov_Value_List> lists;
        std::function<void(const Ov_Value&)> collect = [&](const Ov_Value& value) {
            if (!value.Get_Payload() || !seen.insert(value.Payload_Wrapper()).second)
                return;
            if (Ov_Value_List::Holds_Type(value)) {
                Ov_Value_List list = value;
                lists.push_back(list);
                for (list.Start(); !list.Past_Last(); list.Next())
                    collect(list.Get());
                return;
            }
            if (!Ov_Object::Holds_Type(value))
                return;
            Ov_Object object = value;
            if (!object.Is_Valid() || Is_Registered(object) || object == window)
                return;
            objects.push_back(object);
            Ov_Object prototype = object.Get_Prototype();
            const Ov_Value& keys = prototype.Get(SLOTS_TO_SAVE, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
            if (Ov_Value_List::Holds_Type(keys)) {
                Ov_Value_List list = keys;
                for (list.Start(); !list.Past_Last(); list.Next())
                    if (list.Get().Get_Tag() == Ov_INT_TAG)
                        collect(object.Get(Ov_Slot_Key(static_cast<std::uint16_t>(int(list.Get()))),
                                           Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
            }
            for (const Ov_Object& part : object.Get_Data()->Parts())
                collect(Ov_Value(part.To_Wrapper()));
        };
        for (const Ov_Value& item : items)
            collect(item);
        for (Ov_Object& object : objects)
            if (object.Is_Valid())
                object.Destroy();
        for (Ov_Value_List& list : lists)
            while (!list.Empty()) {
                list.Start();
                list.Delete(false);
            }
        Settle();
    }

    std::vector<Ov_Object> prototypes;
};

}  // namespace ov_test
