// The accepting loop of a listening socket, for whoever owns one.
#pragma once

#include <asio/ip/tcp.hpp>

#include <memory>

namespace standin {

/// Accepts one connection after another for as long as the owner lives, and hands each to its `open`. A failed accept
/// is skipped.
template <class Owner>
void acceptEach(asio::ip::tcp::acceptor& acceptor, const std::shared_ptr<Owner>& owner) {
    acceptor.async_accept(
        [&acceptor, weak = std::weak_ptr<Owner>(owner)](std::error_code error, asio::ip::tcp::socket socket) {
            const auto self = weak.lock();
            if (!self || error == asio::error::operation_aborted) return;
            if (!error) self->open(std::move(socket));
            acceptEach(acceptor, self);
        });
}

} // namespace standin
