#pragma once

// A singly linked list of item pointers with a count. The list owns its nodes; what
// happens to an item when the list lets go of it is its owner's choice (Release_Item).

template <typename Item>
class Ov_Linked_List {
public:
    struct Node {
        Item* item;
        Node* next;
    };

    Ov_Linked_List() = default;
    Ov_Linked_List(const Ov_Linked_List&) = delete;
    Ov_Linked_List& operator=(const Ov_Linked_List&) = delete;

    // Frees every node. A subclass that releases its items must Clear in its own
    // destructor, because this one no longer reaches the subclass's Release_Item.
    virtual ~Ov_Linked_List() { Clear(); }

    // Puts a new node holding the item at the end.
    Node* Append(Item* item) { return Link_After(Last(), item); }

    // Puts a new node holding the item in front of `node`; a null node, or one that is not
    // in this list, appends.
    Node* Insert_Before(Node* node, Item* item)
    {
        if (node && node == first) {
            first = new Node{item, first};
            ++count;
            return first;
        }
        Node* before = Predecessor(node);
        return before ? Link_After(before, item) : Append(item);
    }

    // Unlinks and frees the node, releasing its item; gives the new count. A null node, or
    // one that is not in this list, changes nothing.
    int Remove(Node* node)
    {
        if (!node)
            return 0;
        if (node == first) {
            first = node->next;
        } else {
            Node* before = Predecessor(node);
            if (!before)
                return count;
            before->next = node->next;
        }
        Release_Item(node->item);
        delete node;
        return --count;
    }

    // The first node holding the item, or null.
    Node* Find(const Item* item) const
    {
        for (Node* node = first; node; node = node->next)
            if (node->item == item)
                return node;
        return nullptr;
    }

    // The node before `node`; null for the first node or a node not in the list.
    Node* Predecessor(const Node* node) const
    {
        if (!node)
            return nullptr;
        for (Node* scan = first; scan && scan->next; scan = scan->next)
            if (scan->next == node)
                return scan;
        return nullptr;
    }

    // The last node, or null for an empty list.
    Node* Last() const
    {
        Node* node = first;
        while (node && node->next)
            node = node->next;
        return node;
    }

    // The node itself, or for null a new node holding a null item, appended.
    Node* Node_Or_Append(Node* node) { return node ? node : Append(nullptr); }

    // The node after `node`; null for null.
    static Node* Next_Node(const Node* node) { return node ? node->next : nullptr; }

    // Releases every item and frees every node.
    void Clear()
    {
        Node* node = first;
        first = nullptr;
        count = 0;
        while (node) {
            Node* next = node->next;
            Release_Item(node->item);
            delete node;
            node = next;
        }
    }

    Node* First() const { return first; }  // the first node, or null
    int Count() const { return count; }    // the number of nodes

protected:
    // Called with an item whenever the list lets go of it (removed, cleared).
    virtual void Release_Item(Item*) {}

private:
    Node* Link_After(Node* before, Item* item)
    {
        Node* node = new Node{item, before ? before->next : first};
        (before ? before->next : first) = node;
        ++count;
        return node;
    }

    Node* first = nullptr;
    int count = 0;
};
