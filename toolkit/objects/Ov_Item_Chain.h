#pragma once

// A doubly linked chain of items with a count: the node store behind the lists that keep a
// current item (value lists, point lists). The chain owns its nodes and the items in them;
// nodes are handed out as plain pointers for the lists to keep as their current item.
//
// The count is a 32-bit number, so a list never reports a wrong length however long it
// grows.

#include <cstdint>
#include <utility>

template <typename Item>
class Ov_Item_Chain {
public:
    struct Node {
        Item item;
        Node* previous = nullptr;
        Node* next = nullptr;
    };

    Ov_Item_Chain() = default;
    // A chain of copies of the other's items, in order.
    Ov_Item_Chain(const Ov_Item_Chain& other)
    {
        for (const Node* node = other.first; node; node = node->next)
            Insert_Before(nullptr, node->item);
    }
    Ov_Item_Chain& operator=(const Ov_Item_Chain&) = delete;
    ~Ov_Item_Chain() { Clear(); }

    Node* First() const { return first; }            // null when empty
    Node* Last() const { return last; }              // null when empty
    std::int32_t Count() const { return count; }     // the number of items

    // Puts a new node holding the item after `node`; a null node puts it first. Gives the node.
    Node* Insert_After(Node* node, Item item)
    {
        Node* next = node ? node->next : first;
        return Link(new Node{std::move(item), node, next});
    }

    // Puts a new node holding the item before `node`; a null node puts it last. Gives the node.
    Node* Insert_Before(Node* node, Item item)
    {
        Node* previous = node ? node->previous : last;
        return Link(new Node{std::move(item), previous, node});
    }

    // Unlinks and frees the node with its item; gives the node that was before it (null
    // for the first). The node is unlinked before its item goes, so whatever the item's
    // release does finds the chain consistent.
    Node* Remove(Node* node)
    {
        Node* previous = node->previous;
        (previous ? previous->next : first) = node->next;
        (node->next ? node->next->previous : last) = previous;
        --count;
        delete node;
        return previous;
    }

    // Frees every node, first to last.
    void Clear()
    {
        Node* node = std::exchange(first, nullptr);
        last = nullptr;
        count = 0;
        while (node)
            delete std::exchange(node, node->next);
    }

    // The node at `index` counted from 0, or null outside 0 .. Count() - 1. The walk starts
    // from the nearer end, so the last items cost as little as the first.
    Node* Nth(std::int32_t index) const
    {
        if (index < 0 || index >= count)
            return nullptr;
        if (index > count / 2) {
            Node* node = last;
            for (std::int32_t steps = count - 1 - index; steps > 0; --steps)
                node = node->previous;
            return node;
        }
        Node* node = first;
        while (index-- > 0)
            node = node->next;
        return node;
    }

    // The index of the node in this chain, walking from the first; -1 when it is not here.
    std::int32_t Position_Of(const Node* wanted) const
    {
        std::int32_t index = 0;
        for (const Node* node = first; node; node = node->next, ++index) {
            if (node == wanted)
                return index;
        }
        return -1;
    }

    // The number of nodes before the node, following its previous links.
    static std::int32_t Items_Before(const Node* node)
    {
        std::int32_t index = 0;
        for (node = node->previous; node; node = node->previous)
            ++index;
        return index;
    }

private:
    Node* Link(Node* node)
    {
        (node->previous ? node->previous->next : first) = node;
        (node->next ? node->next->previous : last) = node;
        ++count;
        return node;
    }

    Node* first = nullptr;
    Node* last = nullptr;
    std::int32_t count = 0;
};
