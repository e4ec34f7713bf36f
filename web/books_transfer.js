'use strict';
window.porutikaBooks = function () {};
